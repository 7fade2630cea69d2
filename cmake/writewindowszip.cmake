# Writes the Windows zip: a folder NAME holding propwright.exe, propwright-gen.exe, README.txt
# (the README's parts for users: what the program does and how propwright-gen is used),
# LICENSE.txt and THIRD-PARTY-NOTICES.txt, the texts with CR LF line breaks. The files are
# dated with the release date.
#   cmake -DNAME=... -DWINDOW_EXE=... -DGEN_EXE=... -DREADME=... -DLICENSE=... -DNOTICES=...
#         -DDATE=YYYY-MM-DD -DOUTPUT=....zip -P writewindowszip.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var IN ITEMS NAME WINDOW_EXE GEN_EXE README LICENSE NOTICES DATE OUTPUT)
    if(NOT ${var})
        message(FATAL_ERROR "writewindowszip.cmake needs -D${var}=...")
    endif()
endforeach()

get_filename_component(packages "${OUTPUT}" DIRECTORY)
set(stage "${OUTPUT}.stage")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${stage}/${NAME}")

function(write_windows_text file text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${stage}/${NAME}/${file}" "${text}")
endfunction()

# The README's user part: its opening up to the first section, and the section on
# propwright-gen, as plain text.
file(READ "${README}" readme)
string(FIND "${readme}" "\n## " first_section)
string(SUBSTRING "${readme}" 0 ${first_section} opening)
string(FIND "${readme}" "\n## propwright-gen\n" gen_at)
if(first_section EQUAL -1 OR gen_at EQUAL -1)
    message(FATAL_ERROR "${README} has no sections, or none on propwright-gen")
endif()
math(EXPR gen_at "${gen_at} + 1")
string(SUBSTRING "${readme}" ${gen_at} -1 gen)
string(FIND "${gen}" "\n## " gen_end)
if(NOT gen_end EQUAL -1)
    string(SUBSTRING "${gen}" 0 ${gen_end} gen)
endif()
string(REGEX REPLACE "^## ([^\n]*)" "\\1\n--------------" gen "${gen}")
set(text "${opening}\n\n${gen}")
string(REGEX REPLACE "^# ([^\n]*)" "\\1\n==========" text "${text}")
# A link within the README is its text alone; a subsection's heading is underlined.
string(REGEX REPLACE "\\[([^]\n]+)\\]\\(#[^)\n]*\\)" "\\1" text "${text}")
string(REGEX REPLACE "\n### ([^\n]*)" "\n\\1\n~~~~~~~~~~~~~~" text "${text}")
string(REGEX REPLACE "\\*\\*([^*\n]+)\\*\\*" "\\1" text "${text}")
string(REGEX REPLACE "\\*([^* \n][^*\n]*)\\*" "\\1" text "${text}")
string(REPLACE "`" "" text "${text}")
string(STRIP "${text}" text)
write_windows_text(README.txt "${text}\n")

file(READ "${LICENSE}" text)
write_windows_text(LICENSE.txt "${text}")
file(READ "${NOTICES}" text)
write_windows_text(THIRD-PARTY-NOTICES.txt "${text}")
file(COPY_FILE "${WINDOW_EXE}" "${stage}/${NAME}/propwright.exe")
file(COPY_FILE "${GEN_EXE}" "${stage}/${NAME}/propwright-gen.exe")

file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${OUTPUT}" --format=zip --mtime=${DATE} ${NAME}
    WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${stage}")
