// Compiled as a source of one layer to show which headers that layer can see: the build
// defines PROBE_HEADER as the header to include (see cmake/CheckLayers.cmake).
#include PROBE_HEADER
