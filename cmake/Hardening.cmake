# The hardening Debian builds its packages with, from dpkg-buildflags:
# fortified C library calls (-D_FORTIFY_SOURCE=2), a stack protector, the
# format checks, and read-only relocations bound at start (-z relro,
# -z now), for what the package ships: quillmere_harden(TARGET ...). The
# tests' own code keeps the plain flags. dpkg-buildflags' own choice of
# optimisation and its file-prefix map (which names the source folder, so
# that the shared compiler cache could not serve two checkouts) are left
# to CMAKE_BUILD_TYPE (fortified calls need optimisation: none in a Debug
# build). Not with the sanitizers, which fortified calls get
# in the way of.
option(QUILLMERE_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

find_program(QUILLMERE_DPKG_BUILDFLAGS dpkg-buildflags)
if(QUILLMERE_HARDENING AND QUILLMERE_SANITIZE STREQUAL "" AND QUILLMERE_DPKG_BUILDFLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath"
              ${QUILLMERE_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed; configure with -DQUILLMERE_HARDENING=OFF")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O[0-9s]?$|^-g$|^-ffile-prefix-map=|^-fdebug-prefix-map=")
    # Fortified calls need an optimised build; a Debug one only warns.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
      list(FILTER flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE=")
    endif()
    if(kind STREQUAL "LDFLAGS")
      list(APPEND QUILLMERE_HARDENING_LINK_OPTIONS ${flags})
    else()
      list(APPEND QUILLMERE_HARDENING_COMPILE_OPTIONS ${flags})
    endif()
    list(APPEND QUILLMERE_HARDENING_FLAGS ${flags})
  endforeach()
  list(JOIN QUILLMERE_HARDENING_FLAGS " " shown)
  message(STATUS "Hardening: ${shown}")
elseif(QUILLMERE_HARDENING AND QUILLMERE_SANITIZE STREQUAL "")
  message(STATUS "Hardening: dpkg-buildflags is missing (package dpkg-dev); building without Debian's hardening flags")
endif()

function(quillmere_harden)
  foreach(target ${ARGN})
    set_property(TARGET ${target} APPEND PROPERTY COMPILE_OPTIONS ${QUILLMERE_HARDENING_COMPILE_OPTIONS})
    set_property(TARGET ${target} APPEND PROPERTY LINK_OPTIONS ${QUILLMERE_HARDENING_LINK_OPTIONS})
  endforeach()
endfunction()
