// Holds the embedded resources of the program.
