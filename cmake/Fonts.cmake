# The game takes its fonts along with their licences, and never looks for them on the player's machine.
function(vantrel_font package)
    set(folder ${VANTREL_BAKED}/fonts)
    configure_file(/usr/share/doc/${package}/copyright ${folder}/${package}.licence.txt COPYONLY)
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        configure_file(/usr/share/fonts/${file} ${folder}/${name} COPYONLY)
    endforeach()
endfunction()

vantrel_font(fonts-spleen X11/misc/spleen-6x12.pcf.gz X11/misc/spleen-5x8.pcf.gz)
vantrel_font(fonts-blankenburg truetype/blankenburg/Blankenburg_UNZ1A.ttf)
vantrel_font(fonts-terminus-otb opentype/terminus/terminus-normal.otb)
