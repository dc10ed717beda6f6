# Adds entries to one top-level section of a property list, so an edition's asset folder
# can extend a shared file instead of copying it whole.
#   cmake -DPLIST=<file> -DSECTION=<key> -DENTRIES=<file> -P AddPlistEntries.cmake
# ENTRIES holds <key>/<value> pairs of the section's dictionary; they go first in it, and
# the file is changed in place. A section the file does not have fails the build.
foreach(argument PLIST SECTION ENTRIES)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "AddPlistEntries: ${argument} is not set")
  endif()
endforeach()
file(READ "${PLIST}" text)
file(READ "${ENTRIES}" entries)
set(opening "\n\t<key>${SECTION}</key>\n\t<dict>\n")
string(FIND "${text}" "${opening}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "AddPlistEntries: ${PLIST} has no top-level section ${SECTION}")
endif()
string(LENGTH "${opening}" length)
math(EXPR at "${at} + ${length}")
string(SUBSTRING "${text}" 0 ${at} head)
string(SUBSTRING "${text}" ${at} -1 tail)
file(WRITE "${PLIST}" "${head}${entries}${tail}")
