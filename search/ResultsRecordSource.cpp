#include "search/ResultsRecordSource.h"

namespace pulpora {

SearchQuery& ResultsRecordSource() {
    static SearchQuery last;
    return last;
}

} // namespace pulpora
