"""Writing resources.db: its layout, the sources under data/ and the checks on them."""
