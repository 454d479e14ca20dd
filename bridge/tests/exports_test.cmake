# Checks that a bridge library exports NSGetModule and no other function or data: the only
# other symbols it may export are the type information and virtual tables of the interfaces
# (_ZTI, _ZTS, _ZTV; the tables appear in unoptimised builds), which the libraries share, the
# standard library's template instances (std::, and __gnu_cxx:: of its iterators), which it
# keeps visible, and in the sanitize build the bounds of the fuzzer's coverage sections.
# Run as: cmake -DLIBRARY=<path> -P exports_test.cmake
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
set(found_entry FALSE)
foreach(line ${lines})
  if(line MATCHES " T NSGetModule$")
    set(found_entry TRUE)
  elseif(NOT line MATCHES " V _ZT[ISV]" AND NOT line MATCHES " W _Z(N|NK)?St"
         AND NOT line MATCHES " W _ZN9__gnu_cxx" AND NOT line MATCHES " __(start|stop)___sancov_")
    message(FATAL_ERROR "${LIBRARY} exports more than NSGetModule: ${line}")
  endif()
endforeach()
if(NOT found_entry)
  message(FATAL_ERROR "${LIBRARY} does not export NSGetModule")
endif()
