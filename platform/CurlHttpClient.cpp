/*
 * Runs HTTPS GETs on one worker thread around a curl multi handle. Get queues a job under the
 * mutex and wakes the worker, which gives the job an easy handle, drives it with the other
 * transfers and posts the outcome to the main-thread queue, where the request is completed. The
 * mutex guards the incoming queue and the stop flag; the list of active transfers belongs to the
 * worker alone. A request is held weakly throughout, so dropping or cancelling it ends its
 * transfer.
 */
#include "platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace platform {

namespace {

// curl_global_init is not thread-safe: done once, before any worker starts.
void GlobalInitOnce() {
    // A function-local static is initialised once even if several threads arrive together; later
    // calls skip the lambda.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

}  // namespace

// One transfer, owned first by the incoming queue and then by the worker's active list. It lives
// on the heap, so the addresses handed to curl stay valid while its unique_ptr moves between them.
struct CurlHttpClient::Job {
    std::weak_ptr<engine::HttpRequest> request;  // the caller's; gone = cancelled
    std::string url;
    CURL* easy = nullptr;
    std::string body;
    bool overCap = false;
    std::size_t cap = 0;
    char errorText[CURL_ERROR_SIZE] = {};
};

CurlHttpClient::CurlHttpClient(engine::MainThreadQueue& queue, Settings settings)
    : queue_(queue), settings_(std::move(settings)) {
    // The order matters: curl is initialised before the multi handle is made, and the handle
    // exists before the worker, which reads it at once.
    GlobalInitOnce();
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
}

// Sets the flag under the lock, wakes the worker out of its poll and joins it before freeing the
// multi handle, which the worker uses until it returns.
CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Returns at once; the transfer starts on the worker's next pass. The caller holds the only strong
// reference made here, so it must keep the result for as long as it wants the answer.
std::shared_ptr<engine::HttpRequest> CurlHttpClient::Get(std::string_view url) {
    auto request = std::make_shared<engine::HttpRequest>();
    auto job = std::make_unique<Job>();
    job->request = request;
    job->url = std::string(url);
    job->cap = settings_.maxBodyBytes;
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(job));
    }
    ++inFlight_;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return request;
}

void CurlHttpClient::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Job>> active;
    const auto finish = [this](Job& job, engine::HttpResponse response) {
        // Completion runs on the main thread. Cancellation is tested again there, because the
        // caller may drop the request between the post and the call.
        queue_.Post([this, request = job.request, response = std::move(response)]() mutable {
            --inFlight_;
            if (auto r = request.lock(); r && !r->cancelled()) {
                r->Complete(std::move(response));
            }
        });
    };
    // Detaches the handle before freeing it, then erases the owning entry, which destroys the job;
    // the pointer is dead afterwards.
    const auto remove = [&](Job* job) {
        curl_multi_remove_handle(multi, job->easy);
        curl_easy_cleanup(job->easy);
        std::erase_if(active, [job](const auto& j) { return j.get() == job; });
    };
    for (;;) {
        std::deque<std::unique_ptr<Job>> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                break;
            }
            // Swapping empties the shared queue in one step, so the lock is not held during any
            // curl work.
            fresh.swap(incoming_);
        }
        for (auto& job : fresh) {
            CURL* easy = curl_easy_init();
            if (!easy) {
                finish(*job, {.error = "cannot make a transfer"});
                continue;
            }
            job->easy = easy;
            curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
            // curl_easy_setopt is variadic and reads numeric options as long, hence the L suffixes
            // and the cast below.
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
            curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
            if (!settings_.caBundlePath.empty()) {
                curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caBundlePath.c_str());
            }
            // Keeps curl from using signals for timeouts, which would affect the whole process
            // from a worker thread.
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, settings_.connectTimeoutSeconds);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT, settings_.totalTimeoutSeconds);
            curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorText);
            curl_easy_setopt(
                easy, CURLOPT_WRITEFUNCTION,
                +[](char* data, std::size_t size, std::size_t count, void* user) -> std::size_t {
                    auto* j = static_cast<Job*>(user);
                    const std::size_t n = size * count;
                    // A body of exactly the cap passes. With a cap of 1000 and 900 bytes stored, a
                    // chunk of 101 is refused whole and the transfer fails.
                    if (j->body.size() + n > j->cap) {
                        j->overCap = true;
                        return 0;  // makes curl stop the transfer with an error
                    }
                    j->body.append(data, n);
                    return n;
                });
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
            // Lets the completion loop get from a finished easy handle back to its job.
            curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
            curl_multi_add_handle(multi, easy);
            active.push_back(std::move(job));
        }
        // Transfers whose caller dropped every handle stop here.
        std::vector<Job*> dropped;
        // Collected first and removed afterwards, because remove erases from the list being walked
        // here.
        for (auto& job : active) {
            const auto r = job->request.lock();
            if (!r || r->cancelled()) {
                dropped.push_back(job.get());
            }
        }
        for (Job* job : dropped) {
            // No completion is posted for these, so the count is lowered here instead of in
            // finish.
            --inFlight_;
            remove(job);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            Job* job = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &job);
            engine::HttpResponse response;
            if (msg->data.result != CURLE_OK) {
                // A refused chunk surfaces as a plain write error, so the flag is what tells an
                // oversized body from other failures.
                if (job->overCap) {
                    response.error = "reply body over " + std::to_string(job->cap) + " bytes";
                } else {
                    response.error = job->errorText[0] != '\0'
                                         ? std::string(job->errorText)
                                         : std::string(curl_easy_strerror(msg->data.result));
                }
            } else {
                // Any HTTP answer counts as success here: a 404 arrives with status 404, its body
                // and no error text.
                long code = 0;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &code);
                response.status = static_cast<int>(code);
                response.body = std::move(job->body);
            }
            finish(*job, std::move(response));
            // Comes last, since it destroys the job and invalidates the message.
            remove(job);
        }
        // Sleeps until there is socket activity, a wakeup or 100 ms. Cancelling does not wake it,
        // so the timeout bounds how long an idle worker takes to notice.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // Easy handles must leave the multi handle before the destructor cleans that up.
    for (auto& job : active) {
        curl_multi_remove_handle(multi, job->easy);
        curl_easy_cleanup(job->easy);
    }
}

}  // namespace platform
