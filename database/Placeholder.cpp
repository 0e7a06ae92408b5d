// filled by the database module
