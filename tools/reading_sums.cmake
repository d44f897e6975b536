# Writes the SHA-256 list of the reading files: one line "<hash>  <name>" per
# file, in the order given. Run as: cmake -DOUT=<list> -DFILES=<a;b;...> -P
file(WRITE ${OUT} "")
foreach(f ${FILES})
  file(SHA256 ${f} hash)
  get_filename_component(name ${f} NAME)
  file(APPEND ${OUT} "${hash}  ${name}\n")
endforeach()
