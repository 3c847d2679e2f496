#pragma once

#include <string>

// The topping shakers of the cotton candy and ice cream stations: "seasoning001" ...
// "seasoning004", each pouring the grain pictures of its own folder.
class SeasoningShaker {
public:
    static constexpr int kCount = 4;

    // The shaker's number, the decimal number after the nine letters of "seasoning"; 0 for another name.
    static int numberOfName(const std::string& name);
    // "food/iceCream/" + name + "/": the folder its grains "001.png" ... are drawn from.
    static std::string powderFolder(const std::string& name);
    // How many grain pictures the shaker's folder holds (1 ... 4: 5, 2, 1, 5); 0 for another number.
    static int powderCount(int number);
};
