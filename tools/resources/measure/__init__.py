"""Measurements of the engine's use of resources.db, made by running the built
command-line tool veltra-say over real texts."""
