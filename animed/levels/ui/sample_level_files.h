#pragma once

#include <string>

#include "common/core/bytes.h"

namespace levels::testing {

// One small file of each kind the Level Editor reads, for tests that open them all.
struct SampleLevelFiles {
    kit::Bytes dat, lev, bd4, bdpc, caves, boulderoid;
};

inline SampleLevelFiles sampleLevelFiles() {
    SampleLevelFiles s;
    s.dat = kit::Bytes(1536 * 3, 6);
    s.lev = kit::Bytes(2106, 130);
    s.lev[1] = 18;
    s.bd4 = kit::Bytes(4320, '.');
    s.bd4[108 + 2] = '$';
    s.bd4[108 + 3] = '3';
    s.bdpc = kit::Bytes(368 + 2304, 2);
    s.bdpc[368 + 1] = 101;
    const std::string caves = "width=03\nheight=02\nmapstart\nrdr\nddd\n";
    const std::string boulderoid = "# Boulderoid\r\nabcdef02\r\nabcdefg01\r\nmapstart\r\nXW\r\n";
    s.caves = kit::Bytes(caves.begin(), caves.end());
    s.boulderoid = kit::Bytes(boulderoid.begin(), boulderoid.end());
    return s;
}

}  // namespace levels::testing
