# Builds each bus probe (cmake/BusProbe.cpp): the plain payloads must fail with the bus's own
# message, the declared event must build. Run by the test events.BusRefusesPlainPayloads.
function(build_probe probe)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(result ${result} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(probe IN LISTS MUST_BUILD)
  build_probe(${probe})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${probe}: a declared event no longer builds:\n${out}")
  endif()
endforeach()
foreach(probe IN LISTS MUST_FAIL)
  build_probe(${probe})
  if(result EQUAL 0)
    message(FATAL_ERROR "${probe}: a plain payload was accepted by the bus")
  elseif(NOT out MATCHES "the bus carries named events only")
    message(FATAL_ERROR "${probe}: failed, but not on the bus's refusal:\n${out}")
  endif()
  message(STATUS "${probe}: refused")
endforeach()
