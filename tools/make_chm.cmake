# Compiles one help folder into a CHM help file with chmcmd.
#   cmake -DCHMCMD=... -DSOURCE=<pages> -DWORK=<scratch folder> -DNAME=English
#         -DLANGUAGE="0x409 English (United States)" -DOUTPUT=<file.chm> -P make_chm.cmake
# The pages are compiled as they are installed, so the help file and the HTML
# help say the same.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(GLOB pages RELATIVE "${SOURCE}" "${SOURCE}/*")
list(SORT pages)
set(files "")
foreach(page ${pages})
  file(COPY "${SOURCE}/${page}" DESTINATION "${WORK}")
  string(APPEND files "${page}\n")
endforeach()
file(WRITE "${WORK}/${NAME}.hhp"
  "[OPTIONS]\n"
  "Compatibility=1.1 or later\n"
  "Compiled file=${NAME}.chm\n"
  "Default topic=index.html\n"
  "Display compile progress=No\n"
  "Language=${LANGUAGE}\n"
  "Title=Orvalin Help\n"
  "\n[FILES]\n${files}")
execute_process(COMMAND "${CHMCMD}" "${NAME}.hhp" WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS "${WORK}/${NAME}.chm")
  message(FATAL_ERROR "chmcmd could not compile ${SOURCE}:\n${output}")
endif()
file(COPY_FILE "${WORK}/${NAME}.chm" "${OUTPUT}")
