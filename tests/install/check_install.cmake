# Installs the build BUILD into the fresh prefix STAGE and fails unless the installed
# programs answer --version, find their data in STAGE/DATA, and the installed orvane-cli
# writes FIXTURE's jewels exactly as the one in the build folder BIN does.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${STAGE}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status})")
endif()

foreach(file bin/orvane bin/orvane-cli ${DATA}/gemlib ${DATA}/MATERIAL/GOLD.MTL
        ${DATA}/help/index.html ${DATA}/help/index.zh.html share/applications/orvane.desktop
        share/mime/packages/orvane.xml share/icons/hicolor/48x48/apps/orvane.png
        share/thumbnailers/orvane.thumbnailer ${DATA}/orvn.lib ${DATA}/Rings/Rings.lib
        ${DATA}/Rings/solitaire.orv ${DATA}/Rings/solitaire.bmp ${DATA}/Stones/Stones.lib)
    if(NOT EXISTS "${STAGE}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
foreach(generator orvane-gemlib orvane-materials orvane-icons orvane_tests orvane-catalogue)
    if(EXISTS "${STAGE}/bin/${generator}")
        message(FATAL_ERROR "build-only program installed: ${generator}")
    endif()
endforeach()

execute_process(COMMAND "${STAGE}/bin/orvane" --version OUTPUT_VARIABLE version
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^orvane [0-9]")
    message(FATAL_ERROR "installed orvane --version: ${status} '${version}'")
endif()

foreach(where build installed)
    if(where STREQUAL build)
        set(cli "${BIN}/orvane-cli")
    else()
        set(cli "${STAGE}/bin/orvane-cli")
    endif()
    execute_process(COMMAND "${cli}" export-stl "${FIXTURE}" "${STAGE}/${where}.stl"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${where} orvane-cli export-stl failed (${status})")
    endif()
    file(READ "${STAGE}/${where}.stl" stl_${where})
endforeach()
string(REGEX MATCHALL "facet normal" facets "${stl_installed}")
list(LENGTH facets facet_count)
if(facet_count EQUAL 0 OR NOT stl_installed STREQUAL stl_build)
    message(FATAL_ERROR "the installed orvane-cli did not cut the jewel from its gem library "
                        "(${facet_count} facets)")
endif()
message(STATUS "Installed layout: ${facet_count} jewel facets, as in the build")

# The installed catalogue lists whole from the installed data folder, every file in place.
execute_process(COMMAND "${STAGE}/bin/orvane-cli" database RESULT_VARIABLE status
                OUTPUT_VARIABLE listing ERROR_VARIABLE problems)
if(NOT status EQUAL 0 OR NOT listing MATCHES "design Rings.solitaire.orv")
    message(FATAL_ERROR "installed orvane-cli database: ${status} '${listing}' '${problems}'")
endif()
