#pragma once

class CRingloxApp {
public:
  // Runs the whole program; returns the process exit code.
  static int Run(int argc, char** argv);
};
