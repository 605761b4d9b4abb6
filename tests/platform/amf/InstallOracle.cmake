# Installs the independent AMF implementation that the oracle tests compare our codec with, once,
# into PREFIX (a folder of the build tree). Without npm the tests skip and say so; with npm, a failed
# install fails, so a machine that should run the check cannot pass without it.
set(packages amf3-ts@1.1.0 amf0-ts@1.3.9)
if(EXISTS "${PREFIX}/node_modules/amf3-ts/package.json" AND EXISTS "${PREFIX}/node_modules/amf0-ts/package.json")
  message(STATUS "npm AMF implementation already in ${PREFIX}")
  return()
endif()
find_program(NPM npm)
if(NOT NPM)
  message(STATUS "npm not found: the AMF check against the npm implementation will be skipped")
  return()
endif()
file(MAKE_DIRECTORY "${PREFIX}")
execute_process(
  COMMAND "${NPM}" install --prefix "${PREFIX}" --no-audit --no-fund --no-package-lock --ignore-scripts ${packages}
  RESULT_VARIABLE result
  TIMEOUT 240)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "npm install ${packages} failed (${result})")
endif()
