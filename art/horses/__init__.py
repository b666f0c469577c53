"""The horse: its body, coats, hair, hooves, skeleton and clips."""
