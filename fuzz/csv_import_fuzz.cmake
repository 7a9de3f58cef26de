# The fuzz target of the table import (with -DTOLVANEX_FUZZ=ON and Clang).
add_executable(csv_import_fuzz ${CMAKE_SOURCE_DIR}/fuzz/csv_import_fuzz.cpp)
target_link_libraries(csv_import_fuzz PRIVATE tolvanex_import)
target_link_options(csv_import_fuzz PRIVATE -fsanitize=fuzzer)
