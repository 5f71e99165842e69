# Warnings are errors in the project's own code. -Wrestrict is left out: g++ 12
# reports it from inside the standard string headers at higher optimisation.
function(tovemarsh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual
                                           -Wimplicit-fallthrough -Wno-restrict -Werror)
endfunction()
