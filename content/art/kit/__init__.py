"""What every subject draws with."""
