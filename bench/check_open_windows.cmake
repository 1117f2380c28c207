# Runs the window-opening benchmark as the README gives it, once per window,
# and checks that it ends well and prints its table.
#   cmake -DBENCH=<bench_open_windows> -P check_open_windows.cmake
execute_process(COMMAND ${BENCH} 1 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the benchmark ended with ${rc}")
endif()
foreach(expected "window +opener +first +median +worst" "\nForm1 +start " "\nVer +ShowVersionWindow "
                 "peak memory with every window opened once: [0-9.]+ MB" "target: every window opening within one frame")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the table lacks \"${expected}\"")
  endif()
endforeach()
