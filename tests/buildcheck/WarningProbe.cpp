// Compiles only with warnings allowed: the unused variable is the point.
int WarningProbe()
{
  int unused = 0;
  return 1;
}
