# clinora_cpp_string_literal(<out-var> <value>)
# Turns an arbitrary setting into a C++ string literal. Printable ASCII is kept readable with
# backslashes and quotes escaped; anything else is written byte by byte as hex escapes.
function(clinora_cpp_string_literal out_var value)
    if(value MATCHES "^[ -~]*$")
        string(REPLACE "\\" "\\\\" escaped "${value}")
        string(REPLACE "\"" "\\\"" escaped "${escaped}")
        set(${out_var} "\"${escaped}\"" PARENT_SCOPE)
    else()
        string(HEX "${value}" hex)
        string(REGEX REPLACE "(..)" "\\\\x\\1\"\"" escaped "${hex}")
        set(${out_var} "\"${escaped}\"" PARENT_SCOPE)
    endif()
endfunction()
