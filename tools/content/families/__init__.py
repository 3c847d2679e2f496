"""One module per content family; each exposes jobs() -> list of kit.jobs.Job."""
