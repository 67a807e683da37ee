// What a run that died while writing files leaves beside them, for the test of the read that ought to clear it.
//
//     const LeftTemporaries left(folder, {"gift.conf"});
//     openTheGiftPanel();
//     EXPECT_THAT(left.deadThatStayed(), IsEmpty());
//     EXPECT_THAT(left.keptThatWent(), IsEmpty());
#pragma once

#include <string>
#include <vector>

class LeftTemporaries {
public:
    // Beside each file of `folder` that is named, plants a temporary such as Files::write fills, two hours old. Also
    // one just made, which may belong to a run that is writing now; and, two hours old as well, names that fall just
    // short of a temporary's, a player's copies, the temporary of a file of another name and a folder named as a
    // temporary, none of which a clean-up may take.
    LeftTemporaries(const std::string& folder, const std::vector<std::string>& fileNames);

    // Full paths.
    std::vector<std::string> deadThatStayed() const;
    std::vector<std::string> keptThatWent() const;

private:
    std::vector<std::string> m_dead;
    std::vector<std::string> m_kept;
};
