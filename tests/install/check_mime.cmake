# Fails unless the design file type XML is well formed, the shared MIME database built from it
# knows designs by the name *.orv and by the magic at the start of the file, and the desktop
# entry DESKTOP opens that type with the program.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/mime/packages")
execute_process(COMMAND xmllint --noout "${XML}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "xmllint refuses ${XML}")
endif()
file(COPY_FILE "${XML}" "${WORK}/mime/packages/orvane.xml")
# With the folder on the data path, anything update-mime-database says is about the XML.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${WORK} XDG_DATA_HOME=${WORK}
                        update-mime-database "${WORK}/mime" RESULT_VARIABLE status
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR errors)
    message(FATAL_ERROR "update-mime-database: ${status} ${errors}")
endif()
set(type application/x-orvane-design)
file(STRINGS "${WORK}/mime/globs2" globs REGEX "${type}:\\*\\.orv$")
file(STRINGS "${WORK}/mime/magic" magic REGEX "KERVVELORAND0100")
if(NOT globs OR NOT magic OR NOT EXISTS "${WORK}/mime/application/x-orvane-design.xml")
    message(FATAL_ERROR "the database built from ${XML} does not know ${type} by name and magic")
endif()
file(STRINGS "${DESKTOP}" opens REGEX "^MimeType=(.*;)?${type};")
file(STRINGS "${DESKTOP}" exec REGEX "^Exec=orvane %[fF]$")
if(NOT opens OR NOT exec)
    message(FATAL_ERROR "${DESKTOP} does not open ${type} files with orvane")
endif()
message(STATUS "${type}: *.orv and the magic KERVVELORAND0100, opened by orvane")
