/* Linked into every program of the sanitizer build, and only there. A library that the GL or
   audio stack opens at run time stays loaded to the end, so that the leak report at exit can
   still name it: an allocation made by a library that has been unloaded shows up as an
   "<unknown module>" that scripts/lsan.supp cannot match. */
int dlclose(void *handle);

int dlclose(void *handle) {
  (void)handle;
  return 0;
}
