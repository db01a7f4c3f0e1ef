# Turns a UTF-8 text file into a C++ source holding it as one string_view.
# cmake -DINPUT=<file> -DOUTPUT=<source> -DNAME=<variable> -P embed_text.cmake
file(READ "${INPUT}" content)
if(content MATCHES "\\)ORVELL_EMBEDDED\"")
  message(FATAL_ERROR "${INPUT} holds the closing mark of the embedded text")
endif()
get_filename_component(source_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${source_name} by tools/embed_text.cmake.\n"
  "#include <string_view>\n"
  "extern const std::string_view ${NAME};\n"
  "const std::string_view ${NAME} = R\"ORVELL_EMBEDDED(${content})ORVELL_EMBEDDED\";\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
