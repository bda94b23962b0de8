"""Readers of Debian's festvox-ru speech corpus, shared by the tools."""
