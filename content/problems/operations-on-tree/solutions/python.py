class LockingTree:
    def __init__(self, parent: List[int]):
        self.parent = parent
        self.children = [[] for _ in parent]
        for node, up in enumerate(parent):
            if up != -1:
                self.children[up].append(node)
        self.owner = [0] * len(parent)  # 0 means unlocked; users are numbered from 1

    def lock(self, num: int, user: int) -> bool:
        if self.owner[num]:
            return False
        self.owner[num] = user
        return True

    def unlock(self, num: int, user: int) -> bool:
        if self.owner[num] != user:
            return False
        self.owner[num] = 0
        return True

    def upgrade(self, num: int, user: int) -> bool:
        if self.owner[num]:
            return False
        up = self.parent[num]
        while up != -1:
            if self.owner[up]:
                return False
            up = self.parent[up]
        # Unlock every descendant, noting whether any was locked.
        unlocked_any = False
        stack = list(self.children[num])
        while stack:
            node = stack.pop()
            if self.owner[node]:
                self.owner[node] = 0
                unlocked_any = True
            stack.extend(self.children[node])
        if unlocked_any:
            self.owner[num] = user
        return unlocked_any
