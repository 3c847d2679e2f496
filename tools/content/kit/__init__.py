"""Shared pieces of the content generator: drawing, sound synthesis, jobs, manifest."""
