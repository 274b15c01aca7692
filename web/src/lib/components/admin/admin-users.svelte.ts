// The state of the administrators' list of users: the page shown, the search and sort it was
// asked with, and what went wrong with the last load.

import {
  searchUsers,
  usersLoadErrorKey,
  type AdminUsersPage,
  type UserSort,
} from '$lib/services/admin/users';

export const SEARCH_LIMIT = 120;

export class AdminUsers {
  search = $state('');
  sort = $state<UserSort>('newest');
  page = $state<AdminUsersPage | null>(null);
  loading = $state(false);
  errorKey = $state<string | null>(null);
  #asked = { page: 1, search: '', sort: 'newest' as UserSort };
  #latest = 0;

  async load(page: number, search = this.#asked.search, sort = this.sort): Promise<void> {
    const load = ++this.#latest;
    this.#asked = { page, search, sort };
    this.loading = true;
    try {
      const answer = await searchUsers(page, search, sort);
      if (load !== this.#latest) return;
      this.page = answer;
      this.errorKey = null;
    } catch (error) {
      if (load !== this.#latest) return;
      console.error('Error loading users:', error);
      this.page = null;
      this.errorKey = usersLoadErrorKey(error);
    } finally {
      if (load === this.#latest) this.loading = false;
    }
  }

  submitSearch = (): Promise<void> => this.load(1, this.search.trim());
  changeSort = (sort: UserSort): Promise<void> => {
    this.sort = sort;
    return this.load(1);
  };
  refresh = (): Promise<void> => this.load(this.#asked.page);
  previous = (): Promise<void> => this.load(this.#asked.page - 1);
  next = (): Promise<void> => this.load(this.#asked.page + 1);

  get hasPaging(): boolean {
    return !!this.page && (this.page.page > 1 || this.page.total > this.page.pageSize);
  }

  get isLastPage(): boolean {
    return !this.page || this.page.page * this.page.pageSize >= this.page.total;
  }
}
