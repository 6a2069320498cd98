// skingen OUT_ROOT TABLE CATALOGUE...
// Generates the typed skin classes, one registry per library and the table of all libraries.
#include "CatalogueReader.h"
#include "LibraryWriter.h"
#include "SkinWriter.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

// Loads all catalogues into memory, checks them as one set, and then makes the first write call,
// so an exception while reading or checking ends the run with no writer called.
int main(int argc, char** argv) {
    // With argc 3 there are no catalogues: both loops are skipped and writeTable gets an empty
    // list.
    if (argc < 3) {
        std::cerr << "usage: skingen OUT_ROOT TABLE CATALOGUE...\n";
        return 2;
    }
    const std::string outRoot = argv[1];
    const std::string table = argv[2];
    try {
        std::vector<skingen::Library> libraries;
        for (int i = 3; i < argc; ++i) libraries.push_back(skingen::readCatalogue(argv[i]));
        skingen::checkLibraries(libraries);
        for (const skingen::Library& library : libraries) {
            for (const skingen::SkinDef& skin : library.skins) skingen::writeSkin(library, skin, outRoot);
            skingen::writeRegistry(library, outRoot);
        }
        skingen::writeTable(libraries, table, outRoot);
    } catch (const std::exception& e) {
        // Nothing here undoes the writer calls that finished before the exception.
        std::cerr << "skingen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
