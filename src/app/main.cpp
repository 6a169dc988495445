#include "app/App.h"

int main(int argc, char** argv) { return shelter::App::Main(argc, argv); }
