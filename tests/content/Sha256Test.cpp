/*
 * Checks the hash against known digests, against itself when fed in pieces, and for a file that
 * can't be read.
 */
#include "Sha256.h"

#include <gtest/gtest.h>

#include <string>

TEST(Sha256, MatchesPublishedDigestsAcrossPaddingBoundaries) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // The million bytes fill exactly 15625 blocks of 64, so the padding needs a block of its own.
    for (const Case& c : cases) EXPECT_EQ(Sha256::hexOf(c.message), c.digest) << c.message.size() << " bytes";
}

TEST(Sha256, ChunkedUpdatesEqualOneUpdate) {
    const std::string message(200, 'x');
    Sha256 chunked;
    // Seven doesn't divide 64, so the tenth piece, bytes 63 to 69, crosses a block edge. The last
    // holds only 4 bytes.
    for (std::size_t at = 0; at < message.size(); at += 7)
        chunked.update(message.data() + at, std::min<std::size_t>(7, message.size() - at));
    EXPECT_EQ(chunked.hexDigest(), Sha256::hexOf(message));
}

// The empty result is distinct from the hash of an empty file, which is a full digest.
TEST(Sha256, UnreadableFileHasNoHash) {
    EXPECT_EQ(Sha256::hexOfFile(YUMBLY_TEST_DATA_DIR "/no-such-file"), "");
}
