/*
 * Keeps loaded resources in a fixed array of hash buckets, each a singly linked list threaded
 * through the resources' own Next field. TableLock guards the lists, and loaders build a resource
 * outside the lock before Insert links it in. Every resource is tagged with CurrentGroup at
 * insertion so UnloadGroup can drop a batch. The manager deletes its resources in RemoveResource,
 * UnloadGroup, Clear and its destructor. The Get functions return an existing entry of the same
 * name and kind before creating a new one.
 */
#include "tessel/resources/ResourceManager.h"

#include "tessel/graphics/Font.h"
#include "tessel/resources/Animation.h"
#include "tessel/resources/AudioResources.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/ImageFile.h"

namespace Tessel {

TESSEL_IMPLEMENT_CLASS(Animation, ResourceBase);

namespace {

// The mask works as a modulo only when NumBuckets is a power of two. For example, with 64 buckets,
// hash 0x1234 & 63 gives bucket 52.
int BucketOf(const String& name) { return static_cast<int>(name.GetHash() & (ResourceManager::NumBuckets - 1)); }

}  // namespace

ResourceManager::ResourceManager(const String& baseFolder) : BaseFolder(baseFolder) {}

ResourceManager::~ResourceManager() { Clear(); }

ResourceBase* ResourceManager::FindResource(const String& name, const ClassRecord* kind) {
  // An empty name is never looked up.
  if (name.IsEmpty()) return nullptr;
  std::lock_guard<std::mutex> guard(TableLock);
  uint32_t hash = name.GetHash();
  for (ResourceBase* r = Buckets[BucketOf(name)]; r; r = r->Next)
    if (r->Name.GetHash() == hash && r->Name.Compare(name) == 0 && IsKindOf(r, kind)) return r;
  return nullptr;
}

// The caller must hold TableLock. The resource is pushed at the bucket's head, so a later entry
// with the same name is found before an earlier one.
void ResourceManager::InsertLocked(ResourceBase* resource) {
  resource->Owner = this;
  int bucket = BucketOf(resource->Name);
  resource->Next = Buckets[bucket];
  Buckets[bucket] = resource;
  ++LoadedCount;
}

void ResourceManager::Insert(ResourceBase* resource) {
  // The group is stamped before the lock is taken, since only the table needs guarding.
  resource->Group = CurrentGroup;
  std::lock_guard<std::mutex> guard(TableLock);
  InsertLocked(resource);
}

template <typename T>
T* ResourceManager::MakeBitmap(const String& name, bool optional) {
  ImageData image;
  // A missing optional picture is expected and goes unmentioned; a broken
  // file is reported either way.
  if (!LoadImageFile(BaseFolder, name, image, optional)) {
    if (optional) return nullptr;
    // A required picture that fails to load becomes a placeholder, so the caller never gets null
    // for it.
    image = MakePlaceholderImage();
  }
  T* bitmap = new T(image);
  bitmap->Name = name;
  Insert(bitmap);
  return bitmap;
}

Bitmap* ResourceManager::LoadBitmap(const String& name, bool optional) { return MakeBitmap<Bitmap>(name, optional); }

Texture* ResourceManager::LoadTexture(const String& name, bool optional) { return MakeBitmap<Texture>(name, optional); }

Font* ResourceManager::GetFont(const String& name) {
  if (name.IsEmpty()) return nullptr;
  if (Font* existing = Find<Font>(name)) return existing;
  // Loaded before it enters the table, so another thread never sees it half read.
  Font* font = new Font();
  font->Name = name;
  // The group is set before Load, which receives the manager itself.
  font->Group = CurrentGroup;
  font->Load(*this);
  Insert(font);
  return font;
}

Music* ResourceManager::GetMusic(const String& name) {
  if (Music* existing = Find<Music>(name)) return existing;
  // The Music object is only created and named here, with nothing read from disk.
  Music* music = new Music();
  music->Name = name;
  Insert(music);
  return music;
}

Sound* ResourceManager::GetSound(const String& name, int channelCount, float volume) {
  if (Sound* existing = Find<Sound>(name)) {
    // Repeated requests can raise the channel count but never lower it, and the first volume is
    // kept. For example, 2 then 4 gives 4, and a later 1 leaves 4.
    if (channelCount > existing->ChannelCount) existing->ChannelCount = channelCount;
    return existing;
  }
  Sound* sound = new Sound();
  sound->Name = name;
  sound->ChannelCount = channelCount;
  sound->Volume = volume;
  Insert(sound);
  return sound;
}

void ResourceManager::RemoveResource(const String& name) {
  // The entry is unlinked under the lock and deleted after the lock is released. Only the first
  // entry with that name is removed, whatever its kind.
  ResourceBase* removed = nullptr;
  {
    std::lock_guard<std::mutex> guard(TableLock);
    for (ResourceBase** link = &Buckets[BucketOf(name)]; *link; link = &(*link)->Next) {
      if ((*link)->Name == name) {
        removed = *link;
        *link = removed->Next;
        break;
      }
    }
  }
  delete removed;
}

void ResourceManager::UnloadGroup(const String& group) {
  std::lock_guard<std::mutex> guard(TableLock);
  for (ResourceBase*& head : Buckets) {
    // Walking by link pointer lets a head entry and a middle entry be unlinked by the same code.
    for (ResourceBase** link = &head; *link;) {
      ResourceBase* r = *link;
      if (r->Group == group) {
        *link = r->Next;
        delete r;
      } else {
        link = &r->Next;
      }
    }
  }
}

void ResourceManager::Clear() {
  std::lock_guard<std::mutex> guard(TableLock);
  for (ResourceBase*& head : Buckets) {
    while (head) {
      ResourceBase* r = head;
      head = r->Next;
      delete r;
    }
  }
}

// Counts by walking every list.
int ResourceManager::GetResourceCount() {
  std::lock_guard<std::mutex> guard(TableLock);
  int count = 0;
  for (ResourceBase* head : Buckets)
    for (ResourceBase* r = head; r; r = r->Next) ++count;
  return count;
}

}  // namespace Tessel
