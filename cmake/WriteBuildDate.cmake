# Run with -DFILE=...: writes the content file that holds today's date as the text "BuildDate".
string(TIMESTAMP today "%Y-%m-%d" UTC)
file(WRITE ${FILE} "texts:\n  BuildDate: \"${today}\"\n")
