# The installed layout (the programs in bin/, their data in share/orvane/) and the generated
# header that tells the programs their version and where the installed data lies.
include(GNUInstallDirs)
set(ORVANE_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/orvane)

# The data folder as seen from the programs' folder, e.g. "../share/orvane", so that an
# installed program finds its data wherever the prefix was put.
file(RELATIVE_PATH ORVANE_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ORVANE_INSTALL_DATA_DIR})

set(ORVANE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/src/shell/build_info.h.in
               ${ORVANE_GENERATED_DIR}/shell/build_info.h @ONLY)
