// The engine modules of the build tree, for the benchmarks and fuzz targets that load them.
#ifndef TESTING_ZTBUILTCOMPONENTS_H_
#define TESTING_ZTBUILTCOMPONENTS_H_

// Points the factory at the build's component directory unless ZT_COM_PATH names another one;
// call it before the factory is first asked for a component.
void ztUseBuiltComponents();

#endif  // TESTING_ZTBUILTCOMPONENTS_H_
