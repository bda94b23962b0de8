"""Importers that derive the files under data/ from open-data packages.

Each importer runs once by hand, from tools/resources, as
/usr/bin/python3 -m importers.NAME ...; the derived files are committed so that
building resources.db never needs the packages.
"""
