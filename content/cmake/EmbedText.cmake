# Writes a C++ source that holds a text file as a raw string literal.
# Called as: cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<function> -P EmbedText.cmake
file(READ "${INPUT}" text)
set(delimiter "dwtext")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} contains the raw string delimiter")
endif()
file(WRITE "${OUTPUT}"
     "// Generated from ${INPUT}; edit that file instead.\n"
     "#include <string_view>\n\n"
     "namespace dw {\n\n"
     "std::string_view ${SYMBOL}() {\n"
     "    static constexpr std::string_view kText = R\"${delimiter}(${text})${delimiter}\";\n"
     "    return kText;\n"
     "}\n\n"
     "}  // namespace dw\n")
