// (filled by the object model and design-file work)
