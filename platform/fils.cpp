#include "platform/fils.h"

#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>
#ifdef Q_OS_LINUX
#include <chrono>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Qt 6.4 gives a task to a new thread of the pool as it makes it; a thread the system refuses is
// never run, yet counts as busy, and the task waits for good, and the window with it. So the pool
// is given its threads here, while the places they take are known to be free, and keeps them.
namespace {
// Threads that hold places among the tasks the system allows (each thread counts) until let go,
// first ones first.
class Places {
public:
    explicit Places(int n) {
        fils_.reserve(n);
        numeros_.assign(n, 0);
        for (int i = 0; i < n; ++i) {
            try {
                fils_.emplace_back([this, i] { tenir(i); });
            } catch (const std::system_error&) {
                break;  // the system gives no more
            }
        }
    }
    ~Places() { liberer(fils_.size()); }
    int nombre() const { return int(fils_.size()); }
    // Gives the first n places back, once the system no longer counts their threads.
    void liberer(size_t n) {
        {
            const std::lock_guard verrou(mutex_);
            liberees_ = std::max(liberees_, n);
        }
        condition_.notify_all();
        const size_t debut = rendues_;
        for (; rendues_ < std::min(n, fils_.size()); ++rendues_) fils_[rendues_].join();
        for (size_t i = debut; i < rendues_; ++i) attendre_la_fin(numeros_[i]);
    }

private:
    void tenir(size_t i) {
        std::unique_lock verrou(mutex_);
#ifdef Q_OS_LINUX
        numeros_[i] = gettid();
#endif
        condition_.wait(verrou, [this, i] { return liberees_ > i; });
    }
    // A thread joined has ended, but the system counts it a moment longer: until its entry under
    // /proc goes (at most a second).
    static void attendre_la_fin([[maybe_unused]] long numero) {
#ifdef Q_OS_LINUX
        const std::string chemin = "/proc/self/task/" + std::to_string(numero);
        struct stat etat {};
        for (int essai = 0; essai < 50000 && ::stat(chemin.c_str(), &etat) == 0; ++essai)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
#endif
    }

    std::vector<std::thread> fils_;
    std::vector<long> numeros_;
    std::mutex mutex_;
    std::condition_variable condition_;
    size_t liberees_ = 0, rendues_ = 0;
};

// Holds the pool's first tasks until all its threads are made, so that each new task needs a
// new thread.
struct Barriere {
    std::mutex mutex;
    std::condition_variable condition;
    bool ouverte = false;
};
}  // namespace

bool reserver_fils_de_qt() {
    static bool fait = false;
    if (fait) return true;
    // Done whatever the limits look like: besides the user's count of processes, a control group
    // caps its tasks whoever the user (the superuser too), and a container's group may not even be
    // visible from inside. A few threads made and ended are all it costs.
    QThreadPool* reserve = QThreadPool::globalInstance();
    reserve->setExpiryTimeout(-1);
    const int voulus = std::max(1, reserve->maxThreadCount());
    Places places(voulus + 1);
    if (places.nombre() == 0) return false;
    const int donnes = places.nombre() == 1 ? 1 : std::min(voulus, places.nombre() - 1);
    const auto barriere = std::make_shared<Barriere>();
    places.liberer(donnes);
    reserve->setMaxThreadCount(donnes);
    for (int i = 0; i < donnes; ++i) {
        reserve->start([barriere] {
            std::unique_lock verrou(barriere->mutex);
            barriere->condition.wait(verrou, [&barriere] { return barriere->ouverte; });
        });
    }
    {
        const std::lock_guard verrou(barriere->mutex);
        barriere->ouverte = true;
    }
    barriere->condition.notify_all();
    fait = true;
    return true;
}
