"""The stable: its barn, its stalls and the tools for looking after a horse."""
