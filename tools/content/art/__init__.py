"""Drawings too large for one family module: the customers' body parts and faces."""
