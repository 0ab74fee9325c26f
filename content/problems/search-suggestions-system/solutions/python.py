class Solution:
    def suggestedProducts(self, products: List[str], searchWord: str) -> List[List[str]]:
        products = sorted(products)
        result = []
        prefix = ""
        for ch in searchWord:
            prefix += ch
            # Matches for a prefix form one contiguous block of the sorted list.
            start = bisect_left(products, prefix)
            result.append([w for w in products[start:start + 3] if w.startswith(prefix)])
        return result
