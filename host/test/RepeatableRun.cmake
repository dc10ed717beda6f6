# Runs the host twice on the same script, each from a fresh documents folder, and fails
# unless both logs and every picture are byte for byte the same.
# cmake -DHOST=ondi_host -DSCRIPT=script.txt -DOUTPUT=folder -P RepeatableRun.cmake
foreach(run 1 2)
  file(REMOVE_RECURSE ${OUTPUT}/${run})
  execute_process(COMMAND ${HOST} --output ${OUTPUT}/${run} ${SCRIPT}
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} ended with ${status}:\n${log}")
  endif()
  # The pictures' folder is the one thing the two runs are told differently.
  string(REPLACE "${OUTPUT}/${run}" "OUTPUT" log "${log}")
  file(WRITE ${OUTPUT}/${run}.log "${log}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/1.log ${OUTPUT}/2.log RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the logs differ: diff ${OUTPUT}/1.log ${OUTPUT}/2.log")
endif()
file(GLOB pictures RELATIVE ${OUTPUT}/1 ${OUTPUT}/1/*.png)
if(NOT pictures)
  message(FATAL_ERROR "the script saved no picture")
endif()
foreach(picture ${pictures})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/1/${picture} ${OUTPUT}/2/${picture}
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "the picture ${picture} differs between the runs")
  endif()
endforeach()
message(STATUS "two runs, the same log and ${pictures}")
