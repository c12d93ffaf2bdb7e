# Fails unless each of the patterns in `alone`, separated by colons, matches a test of the program `tests`: a
# pattern that matches none, as after a rename, would leave its test to run beside the others.
string(REPLACE ":" ";" patterns "${alone}")
foreach(pattern IN LISTS patterns)
    execute_process(COMMAND "${tests}" --gtest_list_tests "--gtest_filter=${pattern}"
                    OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
    if(failed OR NOT listed MATCHES "\n  [^ ]")
        message(FATAL_ERROR "The tests that run alone name ${pattern}, which is no test of ${tests}")
    endif()
endforeach()
