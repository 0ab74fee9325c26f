class Solution:
    def simplifyPath(self, path: str) -> str:
        folders = []
        for part in path.split("/"):
            if part == "..":
                if folders:
                    folders.pop()
            elif part and part != ".":
                folders.append(part)
        return "/" + "/".join(folders)
