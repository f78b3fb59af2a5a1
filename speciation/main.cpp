// KELDRIX, the aqueous speciation program.
#include <iostream>

#include "speciation/batch.h"

int main() {
    return static_cast<int>(vantorel::speciation::run_speciation_batch(std::cout, std::cerr));
}
