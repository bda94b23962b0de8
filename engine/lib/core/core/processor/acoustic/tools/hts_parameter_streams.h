#pragma once

// hts_engine 1.10 exports the accessors of its generated parameter streams,
// and the allocation functions whose memory its HTS_PStreamSet_clear frees,
// without declaring them in its public header; these are their declarations
// from the library's own (HTS_hidden.h).

#include <HTS_engine.h>

extern "C" {

size_t HTS_PStreamSet_get_nstream(HTS_PStreamSet* pss);
size_t HTS_PStreamSet_get_vector_length(HTS_PStreamSet* pss, size_t stream_index);
size_t HTS_PStreamSet_get_total_frame(HTS_PStreamSet* pss);
double HTS_PStreamSet_get_parameter(HTS_PStreamSet* pss, size_t stream_index, size_t frame_index, size_t vector_index);
double* HTS_PStreamSet_get_parameter_vector(HTS_PStreamSet* pss, size_t stream_index, size_t frame_index);
HTS_Boolean HTS_PStreamSet_get_msd_flag(HTS_PStreamSet* pss, size_t stream_index, size_t frame_index);
HTS_Boolean HTS_PStreamSet_is_msd(HTS_PStreamSet* pss, size_t stream_index);

void* HTS_calloc(const size_t num, const size_t size);
double** HTS_alloc_matrix(size_t x, size_t y);

}
