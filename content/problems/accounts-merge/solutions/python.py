class Solution:
    def accountsMerge(self, accounts: List[List[str]]) -> List[List[str]]:
        parent = list(range(len(accounts)))

        def find(x: int) -> int:
            while parent[x] != x:
                parent[x] = parent[parent[x]]
                x = parent[x]
            return x

        # Union the accounts that share an address with the first account seen holding it.
        owner = {}
        for i, account in enumerate(accounts):
            for email in account[1:]:
                if email in owner:
                    parent[find(i)] = find(owner[email])
                else:
                    owner[email] = i
        emails_of = defaultdict(set)
        for email, i in owner.items():
            emails_of[find(i)].add(email)
        return [[accounts[root][0]] + sorted(emails) for root, emails in emails_of.items()]
